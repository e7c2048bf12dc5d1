#pragma once

// Everything the window and the tools use of the calculator engine.
#include "average.h"
#include "binary_ops.h"
#include "clipboard.h"
#include "clipboard_exchange.h"
#include "commands.h"
#include "engine_state.h"
#include "entry.h"
#include "entry_parse.h"
#include "fault.h"
#include "hex_text.h"
#include "hex_toggle.h"
#include "memory.h"
#include "tape.h"
#include "unary.h"
#include "value_format.h"
