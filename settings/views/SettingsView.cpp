#include "settings/views/SettingsView.h"

#include "settings/views/AccountSettingsTab.h"
#include "settings/views/GeneralSettingsTab.h"
#include "settings/views/TranslationSettingsTab.h"
#include "ui/PaletteFollower.h"
#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QScrollArea>
#include <QShowEvent>

namespace quenza {

namespace {

QScrollArea* scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

} // namespace

SettingsView::SettingsView(Stores stores, DesktopActions desktop, QWidget* parent) : QTabWidget(parent)
{
    setFixedSize(kSize);
    setDocumentMode(true);
    m_general = new GeneralSettingsTab(stores.settings, stores.speech, std::move(desktop));
    m_translation = new TranslationSettingsTab(stores.settings, stores.glossary);
    m_account = new AccountSettingsTab(stores.auth, stores.billing, stores.usage);
    addTab(scrolling(m_general), tr("通用"));
    addTab(scrolling(m_translation), tr("翻译"));
    addTab(scrolling(m_account), tr("账户"));
    PaletteFollower::follow(*this, QStringLiteral("tabIcons"), [this](const QPalette& inherited) {
        const QColor color = PanelStyle::primary(inherited);
        setTabIcon(0, PanelIcon::icon(PanelSymbol::gearshape, color));
        setTabIcon(1, PanelIcon::icon(PanelSymbol::characterBubble, color));
        setTabIcon(2, PanelIcon::icon(PanelSymbol::personCropCircle, color));
    });
    setCurrentIndex(0);
}

void SettingsView::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    if (!event->spontaneous())
        m_general->appeared();
}

} // namespace quenza
