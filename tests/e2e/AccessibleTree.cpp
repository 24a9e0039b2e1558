#include "AccessibleTree.h"

#include <atspi/atspi.h>

#include <functional>

namespace quenza::test::AccessibleTree {

namespace {

QString take(gchar* text)
{
    const QString value = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return value;
}

// Depth first; `visit` returns false to stop.
bool walk(AtspiAccessible* node, int depth, const std::function<bool(AtspiAccessible*)>& visit)
{
    if (!node || depth > 40)
        return true;
    if (!visit(node))
        return false;
    const gint count = atspi_accessible_get_child_count(node, nullptr);
    for (gint i = 0; i < count && i < 500; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr);
        const bool more = walk(child, depth + 1, visit);
        if (child)
            g_object_unref(child);
        if (!more)
            return false;
    }
    return true;
}

template <typename Visit> void forApplication(const QString& name, Visit visit)
{
    atspi_init();
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < count; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!app)
            continue;
        // Nothing here runs libatspi's main loop, so its cache would never hear of new windows.
        atspi_accessible_clear_cache(app);
        atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
        const bool match = take(atspi_accessible_get_name(app, nullptr)) == name;
        const bool more = !match || walk(app, 0, visit);
        g_object_unref(app);
        if (!more)
            break;
    }
    g_object_unref(desktop);
}

} // namespace

QStringList texts(const QString& applicationName)
{
    QStringList result;
    forApplication(applicationName, [&](AtspiAccessible* node) {
        const QString name = take(atspi_accessible_get_name(node, nullptr));
        if (!name.isEmpty())
            result.append(name);
        if (AtspiText* text = atspi_accessible_get_text_iface(node)) {
            const gint length = atspi_text_get_character_count(text, nullptr);
            const QString content = take(atspi_text_get_text(text, 0, length, nullptr));
            if (!content.isEmpty() && content != name)
                result.append(content);
            g_object_unref(text);
        }
        return true;
    });
    return result;
}

bool press(const QString& applicationName, const QString& name)
{
    bool pressed = false;
    forApplication(applicationName, [&](AtspiAccessible* node) {
        if (take(atspi_accessible_get_name(node, nullptr)) != name)
            return true;
        if (AtspiAction* action = atspi_accessible_get_action_iface(node)) {
            pressed = atspi_action_do_action(action, 0, nullptr);
            g_object_unref(action);
        }
        return !pressed;
    });
    return pressed;
}

} // namespace quenza::test::AccessibleTree
