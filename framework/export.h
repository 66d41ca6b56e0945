// Marks a symbol that a plug-in offers to its loader. Everything else is
// compiled with hidden visibility and stays inside the library.
#pragma once

#define KIVO_EXPORT __attribute__((visibility("default")))
