#include "settings/views/SettingsView.h"

#include "settings/views/AccountSettingsTab.h"
#include "settings/views/GeneralSettingsTab.h"
#include "settings/views/TranslationSettingsTab.h"
#include "ui/PanelIcon.h"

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
    const QColor iconColor = palette().color(QPalette::WindowText);
    addTab(scrolling(m_general), PanelIcon::icon(PanelSymbol::gearshape, iconColor), tr("通用"));
    addTab(scrolling(m_translation), PanelIcon::icon(PanelSymbol::characterBubble, iconColor), tr("翻译"));
    addTab(scrolling(m_account), PanelIcon::icon(PanelSymbol::personCropCircle, iconColor), tr("账户"));
    setCurrentIndex(0);
}

void SettingsView::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    if (!event->spontaneous())
        m_general->appeared();
}

} // namespace quenza
