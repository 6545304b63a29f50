// SPDX-License-Identifier: MIT
#include <cstdio>
int main() { std::puts("caravan-cli: not built yet"); return 0; }
