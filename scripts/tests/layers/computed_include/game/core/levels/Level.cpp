// Includes the JSON reader through a macro instead of a literal path.
#define LEVEL_HEADER "sdk/core/json/Reader.h"
#include LEVEL_HEADER
