// SPDX-License-Identifier: MIT
#pragma once
// The program's icon, for each of its windows.

#include <QIcon>

namespace vantorel::ui {

QIcon ProgramIcon();

}  // namespace vantorel::ui
