// SPDX-License-Identifier: MIT
#include <cstdio>
int main() { std::puts("caravan: the window is not built yet"); return 0; }
