/*
 * Hands out the installed Navigation, or a quiet NoNavigation that opens nothing and places no
 * score while none is installed or after nullptr is set.
 */
#include "platform/navigation.h"

#include "platform/installed.h"

namespace Services {
namespace {

class NoNavigation final : public Navigation {
public:
    void showMainMenu() override {}
    void quit() override {}
    bool insertHighScore(std::int32_t, const QString&, const QString&) override { return false; }
    void showListChooser() override {}
};

Installed<Navigation, NoNavigation> installed;

} // namespace

Navigation& navigation() { return installed.get(); }
void setNavigation(Navigation* n) { installed.install(n); }

} // namespace Services
