#pragma once

#include <glib-object.h>

#include <utility>

namespace quenza {

// Owns one reference of a GObject (an AT-SPI object, most often) and drops it at the end.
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
    // A new reference of an object someone else owns.
    static GObjectRef retained(T* borrowed)
    {
        return GObjectRef(borrowed ? static_cast<T*>(g_object_ref(borrowed)) : nullptr);
    }
    explicit operator bool() const { return object != nullptr; }
    T* get() const { return object; }
};

} // namespace quenza
