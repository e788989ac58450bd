#pragma once

namespace Game {

// The packaged "ProjectContext" template: a context naming ProjectContextInstaller as its plain
// installer and carrying ProjectContextMonoInstaller, with what that installer holds: the frame hub,
// the main camera, the pool holders, the cell, hint-indicator and audio-source templates and the
// configuration assets. The framework's root context creator copies it once per process.
class ProjectContextTemplate {
public:
    static constexpr const char* NAME = "ProjectContext";

    ProjectContextTemplate() = delete;

    static void Register();
};

}  // namespace Game
