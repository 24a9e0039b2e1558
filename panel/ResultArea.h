#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quenza {

class PanelEmptyState;
class PanelErrorState;
class TranslationTextView;
class TranslationViewModel;

// What the current request produced: its error with a retry button, a spinner while the first
// text is awaited, the live-input hint, or the translation with its reading, back-translation
// and phrasings in a scrolling area that grows with its text up to `maxResultHeight`.
class ResultArea : public QWidget {
    Q_OBJECT
public:
    enum class Display { error, waiting, emptyState, content };

    ResultArea(TranslationViewModel& viewModel, qreal maxResultHeight, QWidget* parent = nullptr);

    void refresh();

    Display display() const { return m_display; }
    qreal textHeight() const { return m_textHeight; }
    QScrollArea* scrollArea() const { return m_scroll; }
    TranslationTextView* translationView() const { return m_translation; }
    QLabel* readingLabel() const { return m_reading; }
    QLabel* backTranslationLabel() const { return m_backTranslation; }
    QWidget* variantsLoadingRow() const { return m_variantsLoading; }
    QList<QWidget*> variantRows() const { return m_variantRows; }
    PanelErrorState* errorState() const { return m_error; }
    PanelEmptyState* emptyState() const { return m_empty; }

    static QString backTranslationLine(const QString& backTranslation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Display chooseDisplay() const;
    void refreshContent();
    void refreshTranslation();
    void rebuildVariantRows(const QStringList& variants);
    void measureText();

    TranslationViewModel& m_viewModel;
    const qreal m_maxResultHeight;
    qreal m_textHeight = 0;
    Display m_display = Display::emptyState;

    PanelErrorState* m_error;
    QWidget* m_waiting;
    PanelEmptyState* m_empty;
    QScrollArea* m_scroll;
    QWidget* m_column;
    QVBoxLayout* m_columnLayout;
    TranslationTextView* m_translation;
    // The session's replacement count when the shown translation was set, and how much of it shows.
    quint64 m_shownReplacements = 0;
    qsizetype m_shownLength = 0;
    QLabel* m_reading;
    QLabel* m_backTranslation;
    QWidget* m_variantsLoading;
    QStringList m_shownVariants;
    QList<QWidget*> m_variantRows;
};

} // namespace quenza
