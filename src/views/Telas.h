#pragma once
// The list of every screen and pop-up screen, registered with the Navigator by name.
namespace Telas {
void registra();
}
