#pragma once

// One program-wide service that main() installs and tests replace: until one is installed (or after
// it is removed with nullptr), callers get `Fallback`, a quiet stand-in, so that a rule reaching the
// service early or late does nothing instead of crashing.
template <typename Service, typename Fallback>
class Installed {
public:
    Service& get()
    {
        static Fallback fallback;
        return current_ ? *current_ : fallback;
    }
    void install(Service* service) { current_ = service; }

private:
    Service* current_ = nullptr;
};
