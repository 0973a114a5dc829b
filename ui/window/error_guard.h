// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors raised in a command handler end the handler and are shown in the
// application's error box; the program then goes on with whatever the
// handler had already changed.

#include <QString>
#include <exception>

namespace tarvenix {

// The error box: caption "Tarvenix", error icon, OK button, and the error's
// text with a full stop added where the text's last character sorts after ".".
void ShowErrorBox(const std::exception& error);

// Runs a handler; an error it raises goes to ShowErrorBox.
template <class Handler>
void RunGuarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(error);
  }
}

// A slot that runs a handler method of `window` under RunGuarded.
template <class Window>
auto Guarded(Window* window, void (Window::*handler)()) {
  return [window, handler] { RunGuarded([&] { (window->*handler)(); }); };
}

}  // namespace tarvenix
