#pragma once
// Sets (or, with no value, removes) an environment variable for the life of the
// object, then puts back what was there.
#include <cstdlib>
#include <optional>
#include <string>

namespace teeward::testing {

class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) previous_ = old;
        set(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { set(previous_); }

private:
    void set(const std::optional<std::string>& value) const {
#ifdef _WIN32
        ::_putenv_s(name_.c_str(), value ? value->c_str() : "");  // an empty value removes it
#else
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
#endif
    }

    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace teeward::testing
