#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace quenza {

class Clipboard;
class HistoryStore;
class HistoryView;

// The history window: made at the first `show()` (520 × 440, centred on the screen under the
// pointer, titled "翻译历史") and kept for the controller's life; closing only hides it, so its
// size, position and search text stay. Copies go to `clipboard`.
//
//   HistoryWindowController history(store, clipboard);
//   history.show(); // the menu's history item
class HistoryWindowController : public QObject {
    Q_OBJECT
public:
    HistoryWindowController(HistoryStore& store, Clipboard& clipboard, QObject* parent = nullptr);
    ~HistoryWindowController() override;

    // Makes the window when needed and brings it to the front with the keyboard focus.
    void show();

    // None before the first `show()`.
    QWidget* window() const { return m_window.get(); }
    HistoryView* view() const { return m_view; }

private:
    HistoryStore& m_store;
    Clipboard& m_clipboard;
    std::unique_ptr<QWidget> m_window;
    HistoryView* m_view = nullptr;
};

} // namespace quenza
