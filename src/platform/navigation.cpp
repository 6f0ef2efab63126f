#include "platform/navigation.h"

namespace Services {
namespace {

class NoNavigation final : public Navigation {
public:
    void showMainMenu() override {}
    void quit() override {}
    bool insertHighScore(std::int32_t, const QString&, const QString&) override { return false; }
    void showListChooser() override {}
};

Navigation* current = nullptr;

} // namespace

Navigation& navigation()
{
    static NoNavigation none;
    return current ? *current : none;
}

void setNavigation(Navigation* n) { current = n; }

} // namespace Services
