#pragma once

#include <functional>

class QWidget;

namespace quennel {

// Runs action on a click of control: the left mouse button released over it after pressing it there.
void onClick(QWidget *control, std::function<void()> action);

} // namespace quennel
