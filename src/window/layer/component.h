// The base of every part of a form: a name, looked up ignoring case, and the
// owner that decides whether events are still delivered.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quivanto::ui {

class Form;

class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // The name the control was created with.  Edit(form, "ECh1").Name() == "ECh1"
  const std::string& Name() const { return name_; }
  Form& Owner() const { return owner_; }

 protected:
  Component(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

  // Calls a handler unless it is unset or the form is being torn down.
  template <class Handler, class... Args>
  void Fire(const Handler& handler, Args&&... args);

 private:
  Form& owner_;
  std::string name_;
};

// True when the names match with ASCII letters compared without case.
//   SameName("ech1", "ECh1") == true
bool SameName(std::string_view a, std::string_view b);

}  // namespace quivanto::ui
