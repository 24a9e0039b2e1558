#pragma once

#include <QList>
#include <QStringView>
#include <QTextEdit>

namespace quenza {

// The translation as the panel shows it: read-only, selectable by mouse, as tall as its text at
// its width (it never scrolls itself). Text arrives in pieces that are added at the end, so a
// long translation costs the layout of its last lines only; a paragraph that grows past
// `maxBlockLength` is cut at one of its line wraps into layout blocks of their own, which look
// the same and are left out of what a copy takes.
class TranslationTextView : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int maxBlockLength = 2000;

    TranslationTextView(int pixelSize, int lineHeight, QWidget* parent = nullptr);

    void setText(const QString& text);
    void appendText(QStringView piece);
    // The text as given, without the cuts made for the layout.
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where to cut a paragraph of at least `maxBlockLength` characters: at the end of a wrapped line.
    qsizetype cutInParagraph(QStringView paragraph) const;
    QString textBetween(int from, int to) const;

    const int m_lineHeight;
    // Document positions of the block separators the cuts inserted, ascending.
    QList<int> m_cuts;
};

} // namespace quenza
