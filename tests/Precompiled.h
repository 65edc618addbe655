// What nearly every test needs.
#include "cmake/Precompiled.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>
