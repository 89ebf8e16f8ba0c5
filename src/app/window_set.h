// Creates the fifteen windows once, in their fixed order, and owns them until the end.
#pragma once

#include "app/form_base.h"
#include "app/forms.h"

#include <memory>
#include <vector>

namespace vantrel {

class UserDialogs;

class WindowSet {
  public:
    explicit WindowSet(UserDialogs& dialogs);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    Forms& forms() { return forms_; }
    // The windows in the order they were created; the first is the main window.
    const std::vector<std::unique_ptr<FormBase>>& windows() const { return windows_; }

  private:
    template <typename Form> Form* create();

    Forms forms_;
    AppContext context_;
    std::vector<std::unique_ptr<FormBase>> windows_;
};

} // namespace vantrel
