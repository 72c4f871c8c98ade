#pragma once

namespace zelmora {

void RegisterServer();

// What is not registered is no failure.
void UnregisterServer();

}  // namespace zelmora
