#include "system/linux/AtspiAccessibility.h"

#include "system/linux/AccessibilityBus.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <atspi/atspi.h>
#include <unistd.h>

#include <deque>
#include <map>

namespace quenza {

namespace {

constexpr int callTimeoutMs = 250;
// A failed call that took most of the time-out hit it: the application is not answering.
constexpr int hungCallMs = callTimeoutMs * 4 / 5;
// Bounds the walk for the focus when no focus event was seen and the window offers no search.
constexpr int searchNodeLimit = 600;
// Some programs follow a focus event with one for a container that is not focused itself.
constexpr std::size_t focusHistoryLength = 8;
// Some programs answer the first bounds question after a change with zeros or a stale frame.
constexpr int boundsAttempts = 8;
constexpr int boundsRetryPauseMs = 10;
constexpr int embeddedDepthLimit = 4;
constexpr char32_t objectReplacementCharacter = 0xFFFC;
constexpr int applicationLimit = 64;

template <class T> struct GObjectRef {
    T* object = nullptr;
    GObjectRef() = default;
    explicit GObjectRef(T* adopted) : object(adopted) {}
    GObjectRef(const GObjectRef&) = delete;
    GObjectRef& operator=(const GObjectRef&) = delete;
    GObjectRef(GObjectRef&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    GObjectRef& operator=(GObjectRef&& other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }
    ~GObjectRef()
    {
        if (object)
            g_object_unref(object);
    }
    explicit operator bool() const { return object != nullptr; }
    T* get() const { return object; }
};

// Applications that let a call run out lately; they are not asked again for a while, so one
// hung application costs a capture a single time-out.
class HungApplications {
public:
    bool contains(guint pid) const
    {
        const auto found = m_until.find(pid);
        return found != m_until.end() && !found->second.hasExpired();
    }
    void add(guint pid) { m_until[pid] = QDeadlineTimer(quietMs); }

private:
    static constexpr int quietMs = 5000;
    std::map<guint, QDeadlineTimer> m_until;
};

// Whether one application still answers.
struct Responsiveness {
    HungApplications* hungApplications = nullptr;
    guint pid = 0;
    bool hung = false;

    bool isHung() const { return hung || (hungApplications && hungApplications->contains(pid)); }
    void markHung()
    {
        hung = true;
        if (hungApplications)
            hungApplications->add(pid);
    }
};

// Runs one AT-SPI call that reports failures through a GError; fallback stands for a failure.
template <class Result, class Call>
Result guardedOr(Responsiveness& responsiveness, Result fallback, Call call)
{
    if (responsiveness.isHung())
        return fallback;
    GError* error = nullptr;
    QElapsedTimer clock;
    clock.start();
    Result result = call(&error);
    if (error) {
        if (clock.elapsed() >= hungCallMs)
            responsiveness.markHung();
        g_error_free(error);
        return fallback;
    }
    return result;
}

template <class Call> auto guarded(Responsiveness& responsiveness, Call call)
{
    return guardedOr(responsiveness, decltype(call(static_cast<GError**>(nullptr))){}, call);
}

// A rectangle call that fails still hands out a rectangle of zeros, which is freed here.
template <class Call> AtspiRect* guardedRect(Responsiveness& responsiveness, Call call)
{
    return guarded(responsiveness, [&](GError** e) {
        AtspiRect* rect = call(e);
        if (*e) {
            g_free(rect);
            return static_cast<AtspiRect*>(nullptr);
        }
        return rect;
    });
}

QString takeString(gchar* text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

double devicePixelRatio()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state, Responsiveness& responsiveness)
{
    if (responsiveness.isHung())
        return false;
    QElapsedTimer clock;
    clock.start();
    GObjectRef<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    if (clock.elapsed() >= hungCallMs) { // no error is reported: an empty set came back late
        responsiveness.markHung();
        return false;
    }
    return states && atspi_state_set_contains(states.get(), state);
}

// A program's desktop file id from the launcher's note in its environment, when there is one.
QString desktopFileId(guint pid)
{
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    if (pid == 0 || !environment.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key = "GIO_LAUNCHED_DESKTOP_FILE=";
    for (const QByteArray& entry : environment.readAll().split('\0')) {
        if (entry.startsWith(key))
            return QFileInfo(QString::fromUtf8(entry.mid(key.size()))).completeBaseName();
    }
    return {};
}

class AtspiElement final : public AccessibleElement {
public:
    AtspiElement(AtspiAccessible* accessible, std::shared_ptr<Responsiveness> responsiveness)
        : m_accessible(static_cast<AtspiAccessible*>(g_object_ref(accessible))),
          m_responsiveness(std::move(responsiveness))
    {
        m_role = guarded(*m_responsiveness,
                         [&](GError** e) { return atspi_accessible_get_role(m_accessible.get(), e); });
        m_editable = hasState(m_accessible.get(), ATSPI_STATE_EDITABLE, *m_responsiveness);
        m_text.object = atspi_accessible_get_text_iface(m_accessible.get());
        followEmbeddedSelection();
    }

    bool isTerminal() const override { return m_role == ATSPI_ROLE_TERMINAL; }

    QString role() const override
    {
        return takeString(guarded(*m_responsiveness, [&](GError** e) {
            return atspi_accessible_get_role_name(m_accessible.get(), e);
        }));
    }
    QString subrole() const override
    {
        return m_role == ATSPI_ROLE_PASSWORD_TEXT ? QStringLiteral("password text") : QString();
    }
    InputRole inputRole() const override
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
            // These roles serve read-only texts as well; only the editable ones take input.
            return m_editable ? InputRole::TextArea : InputRole::None;
        default:
            return InputRole::None;
        }
    }
    InputSubrole inputSubrole() const override
    {
        return m_role == ATSPI_ROLE_PASSWORD_TEXT ? InputSubrole::SecureTextField : InputSubrole::None;
    }
    bool isValueSettable() const override
    {
        GObjectRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(m_accessible.get()));
        return editable && m_editable;
    }
    bool isSelectedTextSettable() const override { return isValueSettable(); }

    std::optional<TextRange> selectedTextRange() const override
    {
        if (!m_selectionText)
            return std::nullopt;
        if (const std::optional<TextRange> range = selectionOf(m_selectionText.get()))
            return range;
        const gint caret = caretOffset();
        if (caret < 0)
            return std::nullopt;
        return TextRange{caret, 0};
    }
    std::optional<std::int64_t> numberOfCharacters() const override
    {
        if (!m_text)
            return std::nullopt;
        const gint count = guardedOr(*m_responsiveness, gint(-1), [&](GError** e) {
            return atspi_text_get_character_count(m_text.get(), e);
        });
        return count >= 0 ? std::optional<std::int64_t>(count) : std::nullopt;
    }
    // AT-SPI has no line number of the insertion point; the caret already answers for the
    // text through the selected range.
    std::optional<std::int64_t> insertionPointLineNumber() const override { return std::nullopt; }

    std::optional<QString> selectedText() const override
    {
        const std::optional<TextRange> range = selectedTextRange();
        if (!range)
            return std::nullopt;
        if (range->length == 0)
            return QString();
        return textWithEmbeddedObjects(m_selectionAccessible.get(), m_selectionText.get(), *range, 0);
    }
    std::optional<QRectF> boundsForRange(const TextRange& range) const override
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
    std::optional<QPointF> position() const override
    {
        const std::optional<QRectF> extents = componentExtents();
        return extents ? std::optional<QPointF>(extents->topLeft()) : std::nullopt;
    }
    std::optional<QSizeF> size() const override
    {
        const std::optional<QRectF> extents = componentExtents();
        return extents ? std::optional<QSizeF>(extents->size()) : std::nullopt;
    }

    QStringList attributeNames() const override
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
    // One element serves one capture: what it reports is read once.
    std::optional<RunningApplication> application() const override
    {
        if (!m_application)
            m_application = readApplication();
        return *m_application;
    }

private:
    std::optional<RunningApplication> readApplication() const
    {
        GObjectRef<AtspiAccessible> app(guarded(*m_responsiveness, [&](GError** e) {
            return atspi_accessible_get_application(m_accessible.get(), e);
        }));
        if (!app)
            return std::nullopt;
        RunningApplication result;
        result.name = takeString(
            guarded(*m_responsiveness, [&](GError** e) { return atspi_accessible_get_name(app.get(), e); }));
        const guint pid = guarded(*m_responsiveness,
                                  [&](GError** e) { return atspi_accessible_get_process_id(app.get(), e); });
        result.identifier = desktopFileId(pid);
        if (result.identifier.isEmpty())
            result.identifier = result.name;
        return result;
    }

    gint caretOffset() const
    {
        return guardedOr(*m_responsiveness, gint(-1),
                         [&](GError** e) { return atspi_text_get_caret_offset(m_selectionText.get(), e); });
    }

    std::optional<TextRange> selectionOf(AtspiText* text) const
    {
        const gint selections =
            guarded(*m_responsiveness, [&](GError** e) { return atspi_text_get_n_selections(text, e); });
        if (selections <= 0)
            return std::nullopt;
        AtspiRange* range =
            guarded(*m_responsiveness, [&](GError** e) { return atspi_text_get_selection(text, 0, e); });
        if (!range)
            return std::nullopt;
        const TextRange result{std::min(range->start_offset, range->end_offset),
                               std::abs(range->end_offset - range->start_offset)};
        g_free(range);
        return result;
    }

    std::optional<QString> plainText(AtspiText* text, const TextRange& range) const
    {
        gchar* chars = guarded(*m_responsiveness, [&](GError** e) {
            return atspi_text_get_text(text, static_cast<gint>(range.start),
                                       static_cast<gint>(range.start + range.length), e);
        });
        if (!chars)
            return std::nullopt;
        return takeString(chars);
    }

    // The object that an embedded-object character at the offset stands for (web pages nest
    // their paragraphs in the document this way).
    GObjectRef<AtspiAccessible> embeddedObjectAt(AtspiAccessible* accessible, std::int64_t offset) const
    {
        GObjectRef<AtspiHypertext> hypertext(atspi_accessible_get_hypertext_iface(accessible));
        if (!hypertext)
            return {};
        const gint index = guardedOr(*m_responsiveness, gint(-1), [&](GError** e) {
            return atspi_hypertext_get_link_index(hypertext.get(), static_cast<gint>(offset), e);
        });
        if (index < 0)
            return {};
        GObjectRef<AtspiHyperlink> link(guarded(*m_responsiveness, [&](GError** e) {
            return atspi_hypertext_get_link(hypertext.get(), index, e);
        }));
        if (!link)
            return {};
        return GObjectRef<AtspiAccessible>(guarded(
            *m_responsiveness, [&](GError** e) { return atspi_hyperlink_get_object(link.get(), 0, e); }));
    }

    // The text of a range with each embedded object replaced by the part of its own text that
    // is selected (all of it when it reports no selection of its own); objects without text
    // count as nothing, so a selection of pictures alone reads as empty.
    std::optional<QString> textWithEmbeddedObjects(AtspiAccessible* accessible, AtspiText* text,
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

    QString embeddedText(AtspiAccessible* accessible, std::int64_t offset, int depth) const
    {
        const GObjectRef<AtspiAccessible> child = embeddedObjectAt(accessible, offset);
        if (!child)
            return {};
        GObjectRef<AtspiText> childText(atspi_accessible_get_text_iface(child.get()));
        if (!childText)
            return {};
        std::optional<TextRange> range = selectionOf(childText.get());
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

    // A selection that is one embedded object is read, and measured, in that object.
    void followEmbeddedSelection()
    {
        m_selectionAccessible =
            GObjectRef<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(m_accessible.get())));
        if (m_text)
            m_selectionText = GObjectRef<AtspiText>(static_cast<AtspiText*>(g_object_ref(m_text.get())));
        for (int depth = 0; depth < embeddedDepthLimit && m_selectionText; ++depth) {
            const std::optional<TextRange> range = selectionOf(m_selectionText.get());
            if (!range || range->length != 1 ||
                plainText(m_selectionText.get(), *range) != QString(QChar(objectReplacementCharacter)))
                return;
            GObjectRef<AtspiAccessible> child = embeddedObjectAt(m_selectionAccessible.get(), range->start);
            if (!child)
                return;
            GObjectRef<AtspiText> childText(atspi_accessible_get_text_iface(child.get()));
            if (!childText || !selectionOf(childText.get()))
                return;
            m_selectionAccessible = std::move(child);
            m_selectionText = std::move(childText);
        }
    }

    std::optional<QRectF> extentsOf(const TextRange& range) const
    {
        const auto start = static_cast<gint>(range.start);
        AtspiRect* rect = guardedRect(*m_responsiveness, [&](GError** e) {
            return range.length > 0
                       ? atspi_text_get_range_extents(m_selectionText.get(), start,
                                                      static_cast<gint>(range.start + range.length),
                                                      ATSPI_COORD_TYPE_SCREEN, e)
                       : atspi_text_get_character_extents(m_selectionText.get(), start,
                                                          ATSPI_COORD_TYPE_SCREEN, e);
        });
        if (!rect)
            return std::nullopt;
        const double ratio = devicePixelRatio();
        // A caret is the left edge of the character after it.
        const QRectF result(rect->x / ratio, rect->y / ratio, range.length > 0 ? rect->width / ratio : 0,
                            rect->height / ratio);
        g_free(rect);
        return result;
    }
    std::optional<QRectF> componentExtents() const
    {
        if (!m_extents)
            m_extents = readComponentExtents();
        return *m_extents;
    }

    std::optional<QRectF> readComponentExtents() const
    {
        GObjectRef<AtspiComponent> component(atspi_accessible_get_component_iface(m_accessible.get()));
        if (!component)
            return std::nullopt;
        AtspiRect* rect = guardedRect(*m_responsiveness, [&](GError** e) {
            return atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, e);
        });
        if (!rect)
            return std::nullopt;
        const double ratio = devicePixelRatio();
        const QRectF result(rect->x / ratio, rect->y / ratio, rect->width / ratio, rect->height / ratio);
        g_free(rect);
        return result;
    }

    GObjectRef<AtspiAccessible> m_accessible;
    std::shared_ptr<Responsiveness> m_responsiveness;
    AtspiRole m_role = ATSPI_ROLE_INVALID;
    bool m_editable = false;
    GObjectRef<AtspiText> m_text;
    // Where the selection is read: the element itself, or the embedded object holding it.
    GObjectRef<AtspiAccessible> m_selectionAccessible;
    GObjectRef<AtspiText> m_selectionText;
    mutable std::optional<std::optional<RunningApplication>> m_application;
    mutable std::optional<std::optional<QRectF>> m_extents;
};

} // namespace

struct AtspiAccessibility::Private {
    bool available = false;
    AtspiEventListener* listener = nullptr;
    std::deque<GObjectRef<AtspiAccessible>> recentlyFocused; // newest first
    QElapsedTimer sinceFocusChange;
    const guint ownPid = static_cast<guint>(getpid());
    HungApplications hungApplications;

    static void onFocusChanged(AtspiEvent* event, void* data)
    {
        auto* self = static_cast<Private*>(data);
        if (event->detail1 == 1 && event->source)
            self->noteFocus(event->source);
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    void noteFocus(AtspiAccessible* source)
    {
        sinceFocusChange.start();
        std::erase_if(recentlyFocused,
                      [&](const GObjectRef<AtspiAccessible>& seen) { return seen.get() == source; });
        recentlyFocused.emplace_front(static_cast<AtspiAccessible*>(g_object_ref(source)));
        if (recentlyFocused.size() > focusHistoryLength)
            recentlyFocused.pop_back();
        // Asking once now lets a program that lays out lazily have its frame ready by the capture.
        Responsiveness responsiveness = responsivenessOf(source);
        if (responsiveness.pid == ownPid || responsiveness.isHung())
            return;
        if (GObjectRef<AtspiComponent> component{atspi_accessible_get_component_iface(source)}) {
            g_free(guardedRect(responsiveness, [&](GError** e) {
                return atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, e);
            }));
        }
    }

    // The newest element of the history that still reports itself focused.
    std::shared_ptr<AccessibleElement> focusFromHistory()
    {
        for (const GObjectRef<AtspiAccessible>& candidate : recentlyFocused) {
            auto responsiveness = std::make_shared<Responsiveness>(responsivenessOf(candidate.get()));
            if (responsiveness->pid != ownPid && stillFocused(candidate.get(), *responsiveness))
                return std::make_shared<AtspiElement>(candidate.get(), responsiveness);
        }
        return nullptr;
    }

    // One query in the window's own process where it offers the search; none when it does not.
    std::optional<GObjectRef<AtspiAccessible>> queryFocus(AtspiAccessible* window,
                                                          Responsiveness& responsiveness)
    {
        GObjectRef<AtspiCollection> collection(atspi_accessible_get_collection_iface(window));
        if (!collection || responsiveness.isHung())
            return std::nullopt;
        GArray* wanted = g_array_new(FALSE, FALSE, sizeof(AtspiStateType));
        const AtspiStateType focused = ATSPI_STATE_FOCUSED;
        g_array_append_val(wanted, focused);
        GObjectRef<AtspiStateSet> states(atspi_state_set_new(wanted));
        g_array_free(wanted, TRUE);
        GObjectRef<AtspiMatchRule> rule(atspi_match_rule_new(
            states.get(), ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, nullptr,
            ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, FALSE));
        bool failed = false;
        GArray* matches = guardedOr(responsiveness, static_cast<GArray*>(nullptr), [&](GError** e) {
            GArray* found = atspi_collection_get_matches(collection.get(), rule.get(),
                                                         ATSPI_Collection_SORT_ORDER_CANONICAL, 1, TRUE, e);
            failed = *e != nullptr;
            return found;
        });
        if (!matches)
            return failed || responsiveness.isHung()
                       ? std::nullopt
                       : std::optional<GObjectRef<AtspiAccessible>>(GObjectRef<AtspiAccessible>());
        GObjectRef<AtspiAccessible> first;
        for (guint i = 0; i < matches->len; ++i) {
            auto* match = g_array_index(matches, AtspiAccessible*, i);
            if (i == 0)
                first = GObjectRef<AtspiAccessible>(match);
            else
                g_object_unref(match);
        }
        g_array_free(matches, TRUE);
        return first;
    }

    // The process id comes from the bus, so a hung application cannot hold this up.
    Responsiveness responsivenessOf(AtspiAccessible* accessible)
    {
        Responsiveness bus;
        const guint pid =
            guarded(bus, [&](GError** e) { return atspi_accessible_get_process_id(accessible, e); });
        return Responsiveness{&hungApplications, pid, bus.hung};
    }

    bool stillFocused(AtspiAccessible* accessible, Responsiveness& responsiveness)
    {
        atspi_accessible_clear_cache(accessible); // the cached states may predate the last change
        return hasState(accessible, ATSPI_STATE_FOCUSED, responsiveness);
    }

    // The active windows of the other applications, front first as the registry lists them.
    template <class Visit> void forEachActiveWindow(Visit visit)
    {
        GObjectRef<AtspiAccessible> desktop(atspi_get_desktop(0));
        if (!desktop)
            return;
        Responsiveness registry;
        const gint applications = std::min(applicationLimit, guarded(registry, [&](GError** e) {
                                               return atspi_accessible_get_child_count(desktop.get(), e);
                                           }));
        for (gint a = 0; a < applications; ++a) {
            GObjectRef<AtspiAccessible> app(guarded(registry, [&](GError** e) {
                return atspi_accessible_get_child_at_index(desktop.get(), a, e);
            }));
            if (!app)
                continue;
            Responsiveness responsiveness = responsivenessOf(app.get());
            if (responsiveness.pid == ownPid || responsiveness.isHung())
                continue;
            const gint windows = guarded(
                responsiveness, [&](GError** e) { return atspi_accessible_get_child_count(app.get(), e); });
            for (gint w = 0; w < windows && !responsiveness.isHung(); ++w) {
                GObjectRef<AtspiAccessible> window(guarded(responsiveness, [&](GError** e) {
                    return atspi_accessible_get_child_at_index(app.get(), w, e);
                }));
                if (window && hasState(window.get(), ATSPI_STATE_ACTIVE, responsiveness) &&
                    visit(app.get(), window.get(), responsiveness))
                    return;
            }
        }
    }

    GObjectRef<AtspiAccessible> searchFocus(AtspiAccessible* root, Responsiveness& responsiveness,
                                            int& budget)
    {
        if (--budget < 0 || responsiveness.isHung())
            return {};
        if (hasState(root, ATSPI_STATE_FOCUSED, responsiveness))
            return GObjectRef<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(root)));
        const gint children =
            guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_child_count(root, e); });
        for (gint i = 0; i < children && budget > 0; ++i) {
            GObjectRef<AtspiAccessible> child(guarded(
                responsiveness, [&](GError** e) { return atspi_accessible_get_child_at_index(root, i, e); }));
            if (!child)
                continue;
            if (GObjectRef<AtspiAccessible> found = searchFocus(child.get(), responsiveness, budget))
                return found;
        }
        return {};
    }
};

AtspiAccessibility::AtspiAccessibility() : d(std::make_unique<Private>())
{
    d->available = AccessibilityBus::isReachable() && atspi_init() >= 0;
    if (!d->available)
        return;
    atspi_set_timeout(callTimeoutMs, -1);
    d->listener = atspi_event_listener_new(&Private::onFocusChanged, d.get(), nullptr);
    atspi_event_listener_register(d->listener, "object:state-changed:focused", nullptr);
}

AtspiAccessibility::~AtspiAccessibility()
{
    if (d->listener) {
        atspi_event_listener_deregister(d->listener, "object:state-changed:focused", nullptr);
        g_object_unref(d->listener);
    }
}

std::shared_ptr<AccessibleElement> AtspiAccessibility::focusedElement()
{
    if (!d->available)
        return nullptr;
    // Our own windows are never asked: this thread would be the one to answer.
    if (std::shared_ptr<AccessibleElement> focused = d->focusFromHistory())
        return focused;

    std::shared_ptr<AccessibleElement> found;
    d->forEachActiveWindow([&](AtspiAccessible*, AtspiAccessible* window,
                               Responsiveness& windowResponsiveness) {
        std::optional<GObjectRef<AtspiAccessible>> queried = d->queryFocus(window, windowResponsiveness);
        int budget = searchNodeLimit;
        GObjectRef<AtspiAccessible> focus =
            queried ? std::move(*queried) : d->searchFocus(window, windowResponsiveness, budget);
        if (focus) {
            // Programs that send no focus event for it are not searched again while it keeps the focus.
            d->noteFocus(focus.get());
            found = std::make_shared<AtspiElement>(focus.get(),
                                                   std::make_shared<Responsiveness>(windowResponsiveness));
            return true;
        }
        return false;
    });
    return found;
}

std::optional<double> AtspiAccessibility::secondsSinceFocusChange() const
{
    if (!d->sinceFocusChange.isValid())
        return std::nullopt;
    return static_cast<double>(d->sinceFocusChange.nsecsElapsed()) / 1e9;
}

std::optional<RunningApplication> AtspiAccessibility::frontmostApplication()
{
    if (!d->available)
        return std::nullopt;
    std::optional<RunningApplication> front;
    d->forEachActiveWindow([&](AtspiAccessible* app, AtspiAccessible*, Responsiveness& responsiveness) {
        RunningApplication application;
        application.name = takeString(
            guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_name(app, e); }));
        application.identifier = desktopFileId(responsiveness.pid);
        front = application;
        return true;
    });
    return front;
}

bool AtspiAccessibility::enableManualAccessibility(const RunningApplication&)
{
    // The session's switch is the user's stored desktop setting: a capture never turns it on
    // (that is the permission step's explicit request), so here nothing ever changes.
    return false;
}

} // namespace quenza
