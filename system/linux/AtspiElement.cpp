#include "system/linux/AtspiElement.h"

#include "system/linux/AtspiFrameOffset.h"
#include "system/linux/LaunchedDesktopFile.h"

#include <QGuiApplication>
#include <QScreen>

namespace quenza {

namespace {

// Some programs answer the first bounds question after a change with zeros or a stale frame.
constexpr int boundsAttempts = 8;
constexpr int boundsRetryPauseMs = 10;
constexpr int embeddedDepthLimit = 4;
constexpr char32_t objectReplacementCharacter = 0xFFFC;

double devicePixelRatio()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

AtspiElement::AtspiElement(AtspiAccessible* accessible, std::shared_ptr<Responsiveness> responsiveness)
    : m_accessible(GObjectRef<AtspiAccessible>::retained(accessible)),
      m_responsiveness(std::move(responsiveness))
{
    m_role = guarded(*m_responsiveness,
                     [&](GError** e) { return atspi_accessible_get_role(m_accessible.get(), e); });
    m_editable = hasState(m_accessible.get(), ATSPI_STATE_EDITABLE, *m_responsiveness);
    m_text.object = atspi_accessible_get_text_iface(m_accessible.get());
    followEmbeddedSelection();
}

QString AtspiElement::role() const
{
    return takeString(guarded(*m_responsiveness, [&](GError** e) {
        return atspi_accessible_get_role_name(m_accessible.get(), e);
    }));
}

QString AtspiElement::subrole() const
{
    return m_role == ATSPI_ROLE_PASSWORD_TEXT ? QStringLiteral("password text") : QString();
}

AccessibleElement::InputRole AtspiElement::inputRole() const
{
    switch (m_role) {
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
        return InputRole::TextField;
    case ATSPI_ROLE_COMBO_BOX:
        return InputRole::ComboBox;
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_PARAGRAPH:
    case ATSPI_ROLE_DOCUMENT_TEXT:
    case ATSPI_ROLE_TABLE_CELL:
        // These roles serve read-only texts as well; only the editable ones take input.
        return m_editable ? InputRole::TextArea : InputRole::None;
    default:
        return InputRole::None;
    }
}

AccessibleElement::InputSubrole AtspiElement::inputSubrole() const
{
    return m_role == ATSPI_ROLE_PASSWORD_TEXT ? InputSubrole::SecureTextField : InputSubrole::None;
}

bool AtspiElement::isValueSettable() const
{
    GObjectRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(m_accessible.get()));
    return editable && m_editable;
}

std::optional<TextRange> AtspiElement::selectedTextRange() const
{
    if (!m_selectionText)
        return std::nullopt;
    if (const std::optional<TextRange> range = firstSelection(m_selectionText.get(), *m_responsiveness))
        return range;
    if (const gint caret = caretOffset(); caret >= 0)
        return TextRange{caret, 0};
    // A cell that is not being edited has no caret: the cell, all its text, is what is selected.
    if (m_role == ATSPI_ROLE_TABLE_CELL && m_selectionText.get() == m_text.get())
        if (const std::optional<std::int64_t> characters = numberOfCharacters())
            return TextRange{0, *characters};
    return std::nullopt;
}

std::optional<std::int64_t> AtspiElement::numberOfCharacters() const
{
    if (!m_text)
        return std::nullopt;
    const gint count = guardedOr(*m_responsiveness, gint(-1),
                                 [&](GError** e) { return atspi_text_get_character_count(m_text.get(), e); });
    return count >= 0 ? std::optional<std::int64_t>(count) : std::nullopt;
}

std::optional<QString> AtspiElement::selectedText() const
{
    const std::optional<TextRange> range = selectedTextRange();
    if (!range)
        return std::nullopt;
    if (range->length == 0)
        return QString();
    return textWithEmbeddedObjects(m_selectionAccessible.get(), m_selectionText.get(), *range, 0);
}

std::optional<QRectF> AtspiElement::boundsForRange(const TextRange& range) const
{
    if (!m_selectionText)
        return std::nullopt;
    // Asked again until two answers agree: the first after a change may be stale.
    std::optional<QRectF> previous = extentsOf(range);
    for (int attempt = 1; attempt < boundsAttempts && !m_responsiveness->isHung(); ++attempt) {
        if (attempt > 1)
            g_usleep(boundsRetryPauseMs * 1000);
        const std::optional<QRectF> answer = extentsOf(range);
        if (!answer)
            return previous;
        if (previous == answer && !answer->isNull())
            return answer;
        previous = answer;
    }
    return previous;
}

std::optional<QPointF> AtspiElement::position() const
{
    const std::optional<QRectF> extents = componentExtents();
    return extents ? std::optional<QPointF>(extents->topLeft()) : std::nullopt;
}

std::optional<QSizeF> AtspiElement::size() const
{
    const std::optional<QRectF> extents = componentExtents();
    return extents ? std::optional<QSizeF>(extents->size()) : std::nullopt;
}

QStringList AtspiElement::attributeNames() const
{
    QStringList names;
    if (GArray* interfaces = atspi_accessible_get_interfaces(m_accessible.get())) {
        for (guint i = 0; i < interfaces->len; ++i) {
            gchar* name = g_array_index(interfaces, gchar*, i);
            names.append(QString::fromUtf8(name));
            g_free(name);
        }
        g_array_free(interfaces, TRUE);
    }
    GArray* attributes = guarded(*m_responsiveness, [&](GError** e) {
        return atspi_accessible_get_attributes_as_array(m_accessible.get(), e);
    });
    if (attributes) {
        for (guint i = 0; i < attributes->len; ++i) {
            gchar* pair = g_array_index(attributes, gchar*, i);
            names.append(QString::fromUtf8(pair).section(u':', 0, 0));
            g_free(pair);
        }
        g_array_free(attributes, TRUE);
    }
    return names;
}

std::optional<RunningApplication> AtspiElement::application() const
{
    if (!m_application)
        m_application = readApplication();
    return *m_application;
}

std::optional<RunningApplication> AtspiElement::readApplication() const
{
    GObjectRef<AtspiAccessible> app(guarded(*m_responsiveness, [&](GError** e) {
        return atspi_accessible_get_application(m_accessible.get(), e);
    }));
    if (!app)
        return std::nullopt;
    RunningApplication result;
    result.name = takeString(
        guarded(*m_responsiveness, [&](GError** e) { return atspi_accessible_get_name(app.get(), e); }));
    const guint pid =
        guarded(*m_responsiveness, [&](GError** e) { return atspi_accessible_get_process_id(app.get(), e); });
    result.identifier = LaunchedDesktopFile::idOf(pid);
    if (result.identifier.isEmpty())
        result.identifier = result.name;
    return result;
}

gint AtspiElement::caretOffset() const
{
    return guardedOr(*m_responsiveness, gint(-1),
                     [&](GError** e) { return atspi_text_get_caret_offset(m_selectionText.get(), e); });
}

std::optional<QString> AtspiElement::plainText(AtspiText* text, const TextRange& range) const
{
    gchar* chars = guarded(*m_responsiveness, [&](GError** e) {
        return atspi_text_get_text(text, static_cast<gint>(range.start),
                                   static_cast<gint>(range.start + range.length), e);
    });
    if (!chars)
        return std::nullopt;
    return takeString(chars);
}

GObjectRef<AtspiAccessible> AtspiElement::embeddedObjectAt(AtspiAccessible* accessible,
                                                           std::int64_t offset) const
{
    GObjectRef<AtspiHypertext> hypertext(atspi_accessible_get_hypertext_iface(accessible));
    if (!hypertext)
        return {};
    const gint index = guardedOr(*m_responsiveness, gint(-1), [&](GError** e) {
        return atspi_hypertext_get_link_index(hypertext.get(), static_cast<gint>(offset), e);
    });
    if (index < 0)
        return {};
    GObjectRef<AtspiHyperlink> link(guarded(
        *m_responsiveness, [&](GError** e) { return atspi_hypertext_get_link(hypertext.get(), index, e); }));
    if (!link)
        return {};
    return GObjectRef<AtspiAccessible>(
        guarded(*m_responsiveness, [&](GError** e) { return atspi_hyperlink_get_object(link.get(), 0, e); }));
}

std::optional<QString> AtspiElement::textWithEmbeddedObjects(AtspiAccessible* accessible, AtspiText* text,
                                                             const TextRange& range, int depth) const
{
    const std::optional<QString> raw = plainText(text, range);
    if (!raw || !raw->contains(QChar(objectReplacementCharacter)))
        return raw;
    QString result;
    std::int64_t offset = range.start;
    for (const char32_t character : raw->toUcs4()) {
        if (character != objectReplacementCharacter) {
            result.append(QString::fromUcs4(&character, 1));
        } else if (depth < embeddedDepthLimit) {
            result.append(embeddedText(accessible, offset, depth));
        }
        ++offset;
    }
    return result;
}

QString AtspiElement::embeddedText(AtspiAccessible* accessible, std::int64_t offset, int depth) const
{
    const GObjectRef<AtspiAccessible> child = embeddedObjectAt(accessible, offset);
    if (!child)
        return {};
    GObjectRef<AtspiText> childText(atspi_accessible_get_text_iface(child.get()));
    if (!childText)
        return {};
    std::optional<TextRange> range = firstSelection(childText.get(), *m_responsiveness);
    if (!range) {
        const gint count = guardedOr(*m_responsiveness, gint(-1), [&](GError** e) {
            return atspi_text_get_character_count(childText.get(), e);
        });
        if (count <= 0)
            return {};
        range = TextRange{0, count};
    }
    return textWithEmbeddedObjects(child.get(), childText.get(), *range, depth + 1).value_or(QString());
}

void AtspiElement::followEmbeddedSelection()
{
    m_selectionAccessible = GObjectRef<AtspiAccessible>::retained(m_accessible.get());
    m_selectionText = GObjectRef<AtspiText>::retained(m_text.get());
    for (int depth = 0; depth < embeddedDepthLimit && m_selectionText; ++depth) {
        const std::optional<TextRange> range = firstSelection(m_selectionText.get(), *m_responsiveness);
        if (!range || range->length != 1 ||
            plainText(m_selectionText.get(), *range) != QString(QChar(objectReplacementCharacter)))
            return;
        GObjectRef<AtspiAccessible> child = embeddedObjectAt(m_selectionAccessible.get(), range->start);
        if (!child)
            return;
        GObjectRef<AtspiText> childText(atspi_accessible_get_text_iface(child.get()));
        if (!childText || !firstSelection(childText.get(), *m_responsiveness))
            return;
        m_selectionAccessible = std::move(child);
        m_selectionText = std::move(childText);
    }
}

std::optional<QRectF> AtspiElement::extentsOf(const TextRange& range) const
{
    const auto start = static_cast<gint>(range.start);
    AtspiRect* rect = guardedRect(*m_responsiveness, [&](GError** e) {
        return range.length > 0 ? atspi_text_get_range_extents(m_selectionText.get(), start,
                                                               static_cast<gint>(range.start + range.length),
                                                               ATSPI_COORD_TYPE_SCREEN, e)
                                : atspi_text_get_character_extents(m_selectionText.get(), start,
                                                                   ATSPI_COORD_TYPE_SCREEN, e);
    });
    if (!rect)
        return std::nullopt;
    const double ratio = devicePixelRatio();
    const QPointF offset = frameOffset();
    // A caret is the left edge of the character after it.
    const QRectF result((rect->x + offset.x()) / ratio, (rect->y + offset.y()) / ratio,
                        range.length > 0 ? rect->width / ratio : 0, rect->height / ratio);
    g_free(rect);
    return result;
}

std::optional<QRectF> AtspiElement::componentExtents() const
{
    if (!m_extents)
        m_extents = readComponentExtents();
    return *m_extents;
}

std::optional<QRectF> AtspiElement::readComponentExtents() const
{
    const std::optional<QRect> frame = screenExtents(m_accessible.get(), *m_responsiveness);
    if (!frame)
        return std::nullopt;
    const double ratio = devicePixelRatio();
    const QPointF offset = frameOffset();
    return QRectF((frame->x() + offset.x()) / ratio, (frame->y() + offset.y()) / ratio, frame->width() / ratio,
                  frame->height() / ratio);
}

QPointF AtspiElement::frameOffset() const
{
    if (!m_frameOffset)
        m_frameOffset = AtspiFrameOffset::of(m_accessible.get(), *m_responsiveness);
    return *m_frameOffset;
}

} // namespace quenza
