#pragma once
#include <SDL.h>
#include <string>
