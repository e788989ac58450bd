#include "game/shell/root/ProjectContextInstaller.h"
