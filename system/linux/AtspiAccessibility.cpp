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

#include <map>

namespace quenza {

namespace {

constexpr int callTimeoutMs = 250;
// A failed call that took most of the time-out hit it: the application is not answering.
constexpr int hungCallMs = callTimeoutMs * 4 / 5;
// Bounds the search for the focus when no focus event was seen.
constexpr int searchNodeLimit = 600;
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
    }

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
        if (!m_text)
            return std::nullopt;
        const gint selections = guarded(
            *m_responsiveness, [&](GError** e) { return atspi_text_get_n_selections(m_text.get(), e); });
        if (selections > 0) {
            AtspiRange* range = guarded(
                *m_responsiveness, [&](GError** e) { return atspi_text_get_selection(m_text.get(), 0, e); });
            if (!range)
                return std::nullopt;
            const TextRange result{std::min(range->start_offset, range->end_offset),
                                   std::abs(range->end_offset - range->start_offset)};
            g_free(range);
            return result;
        }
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
        gchar* text = guarded(*m_responsiveness, [&](GError** e) {
            return atspi_text_get_text(m_text.get(), static_cast<gint>(range->start),
                                       static_cast<gint>(range->start + range->length), e);
        });
        if (!text)
            return std::nullopt;
        return takeString(text);
    }
    std::optional<QRectF> boundsForRange(const TextRange& range) const override
    {
        if (!m_text)
            return std::nullopt;
        const auto start = static_cast<gint>(range.start);
        AtspiRect* rect = guarded(*m_responsiveness, [&](GError** e) {
            return range.length > 0
                       ? atspi_text_get_range_extents(m_text.get(), start,
                                                      static_cast<gint>(range.start + range.length),
                                                      ATSPI_COORD_TYPE_SCREEN, e)
                       : atspi_text_get_character_extents(m_text.get(), start, ATSPI_COORD_TYPE_SCREEN, e);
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
    std::optional<RunningApplication> application() const override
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

private:
    gint caretOffset() const
    {
        return guardedOr(*m_responsiveness, gint(-1),
                         [&](GError** e) { return atspi_text_get_caret_offset(m_text.get(), e); });
    }
    std::optional<QRectF> componentExtents() const
    {
        GObjectRef<AtspiComponent> component(atspi_accessible_get_component_iface(m_accessible.get()));
        if (!component)
            return std::nullopt;
        AtspiRect* rect = guarded(*m_responsiveness, [&](GError** e) {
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
};

} // namespace

struct AtspiAccessibility::Private {
    bool available = false;
    AtspiEventListener* listener = nullptr;
    GObjectRef<AtspiAccessible> lastFocused;
    const guint ownPid = static_cast<guint>(getpid());
    HungApplications hungApplications;

    static void onFocusChanged(AtspiEvent* event, void* data)
    {
        auto* self = static_cast<Private*>(data);
        if (event->detail1 == 1 && event->source)
            self->lastFocused =
                GObjectRef<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
        g_boxed_free(ATSPI_TYPE_EVENT, event);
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
    if (d->lastFocused) {
        auto responsiveness = std::make_shared<Responsiveness>(d->responsivenessOf(d->lastFocused.get()));
        if (responsiveness->pid != d->ownPid && d->stillFocused(d->lastFocused.get(), *responsiveness))
            return std::make_shared<AtspiElement>(d->lastFocused.get(), responsiveness);
    }

    std::shared_ptr<AccessibleElement> found;
    d->forEachActiveWindow([&](AtspiAccessible*, AtspiAccessible* window,
                               Responsiveness& windowResponsiveness) {
        int budget = searchNodeLimit;
        if (GObjectRef<AtspiAccessible> focus = d->searchFocus(window, windowResponsiveness, budget)) {
            found = std::make_shared<AtspiElement>(focus.get(),
                                                   std::make_shared<Responsiveness>(windowResponsiveness));
            return true;
        }
        return false;
    });
    return found;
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
    return AccessibilityBus::enable();
}

} // namespace quenza
