// The one scope guard for state that a command borrows: it keeps a variable's value, may set another for the
// scope's duration, and gives the kept value back on every way out of the scope.
#pragma once

#include <type_traits>
#include <utility>

template <typename T>
class [[nodiscard]] KeptValue {
public:
    explicit KeptValue(T& variable) : variable_(variable), kept_(variable) {}
    KeptValue(T& variable, std::type_identity_t<T> value_meanwhile) : KeptValue(variable) { variable_ = std::move(value_meanwhile); }
    ~KeptValue() { variable_ = std::move(kept_); }
    KeptValue(const KeptValue&) = delete;
    KeptValue& operator=(const KeptValue&) = delete;

    [[nodiscard]] const T& kept() const { return kept_; }

private:
    T& variable_;
    T kept_;
};
