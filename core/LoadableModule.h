#pragma once

#include <QLibrary>
#include <QString>

#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

namespace quenza {

// A library that only one feature needs, loaded at that feature's first use: the libraries it
// links are not mapped while the program idles. Once loaded it stays, since the objects it made
// live on.
class LoadableModule {
public:
    // `name`: the file name without ".so" in `folder`.
    explicit LoadableModule(const QString& name, const QString& folder = programFolder());

    // Where the modules are installed: lib/quenza beside the program's bin folder, in the
    // build tree as in an installed program.
    static QString programFolder();

    // The exported function `symbol`; null, with a log line saying why, when the module or the
    // function is missing. Loads the module at the first call; safe from any thread.
    template <typename Function> Function* function(const char* symbol)
    {
        return reinterpret_cast<Function*>(resolve(symbol));
    }

    // What the entry function `symbol`, of type `Entry`, makes from `args`, for the caller to own;
    // null when the module or the function is missing.
    template <typename Entry, typename... Args> auto make(const char* symbol, Args&&... args)
    {
        using Product = std::remove_pointer_t<std::invoke_result_t<Entry*, Args...>>;
        Entry* entry = function<Entry>(symbol);
        return std::unique_ptr<Product>(entry ? entry(std::forward<Args>(args)...) : nullptr);
    }

private:
    QFunctionPointer resolve(const char* symbol);

    std::mutex m_mutex;
    QLibrary m_library;
    bool m_loadFailed = false;
};

} // namespace quenza
