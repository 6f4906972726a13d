// SPDX-License-Identifier: MIT
#pragma once

// The window reads names with the same parser as the command.
#include "names/Query.h"
