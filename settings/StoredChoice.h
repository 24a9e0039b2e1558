#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

namespace quenza {

// One of a closed set of values that the preferences keep as texts. `Names` declares the
// enumeration `Value` and `names`, the stored text of each case in case order.
template <typename Names> class StoredChoice : public Names {
public:
    using Value = typename Names::Value;

    constexpr StoredChoice(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    QString rawValue() const { return Names::names.at(m_value).toString(); }

    // Exact: a text that names no case (also in another letter case) gives none.
    static std::optional<StoredChoice> fromRawValue(QStringView rawValue)
    {
        for (std::size_t i = 0; i < Names::names.size(); ++i) {
            if (Names::names[i] == rawValue)
                return StoredChoice(static_cast<Value>(i));
        }
        return std::nullopt;
    }

    // Every case, in case order.
    static QList<StoredChoice> allCases()
    {
        QList<StoredChoice> cases;
        for (std::size_t i = 0; i < Names::names.size(); ++i)
            cases.append(StoredChoice(static_cast<Value>(i)));
        return cases;
    }

    friend constexpr bool operator==(StoredChoice a, StoredChoice b) { return a.m_value == b.m_value; }

private:
    Value m_value;
};

} // namespace quenza
