#include "panel/ResultArea.h"

#include "panel/PanelEmptyState.h"
#include "panel/PanelErrorState.h"
#include "panel/PanelGeometry.h"
#include "ui/PanelSpinner.h"
#include "ui/PanelStyle.h"
#include "panel/TranslationTextView.h"
#include "panel/TranslationViewModel.h"
#include "panel/VariantRow.h"
#include "settings/SettingsStore.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quenza {

namespace {

constexpr int kTranslationPixelSize = 15;
constexpr int kTranslationLineSpacing = 4;
constexpr int kAnnotationPixelSize = 12;
constexpr qreal kAnnotationOpacity = 0.45;

QLabel* selectableLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

ResultArea::ResultArea(TranslationViewModel& viewModel, qreal maxResultHeight, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_maxResultHeight(maxResultHeight),
      m_error(new PanelErrorState(
          QString(), [&viewModel] { viewModel.translateNow(); }, this)),
      m_waiting(new QWidget(this)),
      m_empty(new PanelEmptyState(PanelSymbol::cursorIbeam, tr("输入文字，自动翻译。"), this)),
      m_scroll(new QScrollArea(this)), m_column(new QWidget), m_columnLayout(new QVBoxLayout(m_column)),
      m_translation(new TranslationTextView(kTranslationPixelSize,
                                            kTranslationPixelSize + kTranslationLineSpacing + 4, m_column)),
      m_reading(selectableLabel(m_column)),
      m_backTranslation(selectableLabel(m_column)), m_variantsLoading(new QWidget(m_column))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_error);
    layout->addWidget(m_waiting);
    layout->addWidget(m_empty);
    layout->addWidget(m_scroll);

    auto* waitingLayout = new QHBoxLayout(m_waiting);
    waitingLayout->setContentsMargins(0, 6, 0, 6);
    auto* spinner = new PanelSpinner(m_waiting);
    waitingLayout->addWidget(spinner, 0, Qt::AlignCenter);

    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(6);
    for (QLabel* annotation : {m_reading, m_backTranslation}) {
        annotation->setTextFormat(Qt::PlainText);
        annotation->setFont(PanelStyle::systemFont(kAnnotationPixelSize));
        PanelStyle::setTextColor(*annotation, [](const QPalette& inherited) {
            return PanelStyle::primary(inherited, kAnnotationOpacity);
        });
    }
    m_columnLayout->addWidget(m_translation);
    m_columnLayout->addWidget(m_reading);
    m_columnLayout->addWidget(m_backTranslation);

    auto* loadingLayout = new QHBoxLayout(m_variantsLoading);
    loadingLayout->setContentsMargins(0, 2, 0, 0);
    loadingLayout->setSpacing(6);
    loadingLayout->addWidget(new PanelSpinner(m_variantsLoading), 0, Qt::AlignVCenter);
    auto* loadingText = new QLabel(tr("生成说法…"), m_variantsLoading);
    loadingText->setFont(PanelStyle::font(PanelStyle::TextStyle::caption2));
    PanelStyle::setTextColor(*loadingText, PanelStyle::secondary);
    loadingLayout->addWidget(loadingText, 0, Qt::AlignVCenter);
    loadingLayout->addStretch();
    m_columnLayout->addWidget(m_variantsLoading);
    m_columnLayout->addStretch();

    m_scroll->setWidget(m_column);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    // A slim bar without arrow buttons, as on the slab's other scrolling views.
    PanelStyle::setStyleSheet(*m_scroll->verticalScrollBar(), [](const QPalette& inherited) {
        return QStringLiteral("QScrollBar:vertical { background: transparent; width: 6px; margin: 0px; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(PanelStyle::tertiary(inherited).name(QColor::HexArgb));
    });
    m_column->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);
    m_scroll->setFixedHeight(static_cast<int>(PanelGeometry::resultViewportHeight(0, m_maxResultHeight)));

    refresh();
}

QString ResultArea::backTranslationLine(const QString& backTranslation)
{
    return QStringLiteral("↩ ") + backTranslation;
}

ResultArea::Display ResultArea::chooseDisplay() const
{
    using Phase = TranslationViewModel::Phase;
    const Phase::Kind phase = m_viewModel.phase().kind();
    const bool noText = m_viewModel.translatedText().isEmpty();
    if (phase == Phase::error)
        return Display::error;
    if (phase == Phase::loading && noText)
        return Display::waiting;
    if (phase == Phase::idle && noText)
        return Display::emptyState;
    return Display::content;
}

void ResultArea::refresh()
{
    m_display = chooseDisplay();
    m_error->setVisible(m_display == Display::error);
    m_waiting->setVisible(m_display == Display::waiting);
    m_scroll->setVisible(m_display == Display::content);
    const bool showsHint = m_viewModel.mode() != PanelMode::selection &&
                           m_viewModel.settings().liveTranslate() &&
                           m_viewModel.sourceText().trimmed().isEmpty();
    m_empty->setVisible(m_display == Display::emptyState && showsHint);
    if (m_display == Display::error)
        m_error->setMessage(m_viewModel.phase().message());
    if (m_display == Display::content)
        refreshContent();
}

void ResultArea::refreshContent()
{
    refreshTranslation();
    const QString reading = m_viewModel.annotations().reading();
    m_reading->setText(reading);
    m_reading->setVisible(!reading.isEmpty());
    const QString backTranslation = m_viewModel.annotations().backTranslation();
    m_backTranslation->setText(backTranslationLine(backTranslation));
    m_backTranslation->setVisible(!backTranslation.isEmpty());
    m_variantsLoading->setVisible(m_viewModel.phrasings().loadingVariants());
    rebuildVariantRows(m_viewModel.phrasings().variants());
    measureText();
}

void ResultArea::refreshTranslation()
{
    const QString& text = m_viewModel.translatedText();
    const quint64 replacements = m_viewModel.translatedTextReplacements();
    if (replacements == m_shownReplacements && text.size() >= m_shownLength) {
        m_translation->appendText(QStringView(text).sliced(m_shownLength));
    } else {
        m_translation->setText(text);
        m_shownReplacements = replacements;
    }
    m_shownLength = text.size();
}

void ResultArea::rebuildVariantRows(const QStringList& variants)
{
    if (variants == m_shownVariants && m_variantRows.size() == variants.size())
        return;
    for (QWidget* row : std::as_const(m_variantRows)) {
        m_columnLayout->removeWidget(row);
        row->deleteLater();
    }
    m_variantRows.clear();
    m_shownVariants = variants;
    // Rows go before the trailing stretch; each keeps its own text, so equal phrasings stay apart.
    int index = m_columnLayout->count() - 1;
    for (const QString& phrasing : variants) {
        auto* row = new VariantRow(phrasing, m_column);
        connect(row, &VariantRow::clicked, this,
                [this, phrasing] { m_viewModel.phrasings().useVariant(phrasing); });
        m_columnLayout->insertWidget(index++, row);
        // Shown now, not on a later turn, so the measurement below counts it.
        row->show();
        m_variantRows.append(row);
    }
}

void ResultArea::measureText()
{
    const int width = m_scroll->viewport()->width() > 0 ? m_scroll->viewport()->width() : m_scroll->width();
    m_columnLayout->activate();
    const int measured =
        m_column->hasHeightForWidth() ? m_column->heightForWidth(width) : m_column->sizeHint().height();
    const qreal textHeight = std::max(0, measured);
    if (textHeight == m_textHeight &&
        m_scroll->height() == PanelGeometry::resultViewportHeight(textHeight, m_maxResultHeight))
        return;
    m_textHeight = textHeight;
    m_scroll->setFixedHeight(
        static_cast<int>(PanelGeometry::resultViewportHeight(m_textHeight, m_maxResultHeight)));
    const bool scrolls = PanelGeometry::resultScrolls(m_textHeight, m_maxResultHeight);
    m_scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!scrolls)
        m_scroll->verticalScrollBar()->setValue(0);
}

bool ResultArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport()) {
        if (event->type() == QEvent::Resize && m_display == Display::content)
            measureText();
        // Text that fits does not scroll, not even by the wheel.
        if (event->type() == QEvent::Wheel && !PanelGeometry::resultScrolls(m_textHeight, m_maxResultHeight))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quenza
