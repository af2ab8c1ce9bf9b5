#pragma once
// One run of orvex-cad: the host set up as a program (main window, progress meter on the terminal, drawing window
// size, registry), the terrain module loaded through the host's loader, the drawing opened, the lines read and
// run, and the drawing saved and pictured at the end.

#include "host/application/InputSource.h"
#include "shell/Interpreter.h"
#include "shell/ShellOptions.h"
#include "shell/ShellRendererStyle.h"
#include "shell/picture/DragPreview.h"
#include "shell/picture/PictureFile.h"
#include "shell/terminal/CommandLineEcho.h"
#include "shell/terminal/LineSource.h"
#include "shell/terminal/ProgressLine.h"

#include <memory>
#include <ostream>

namespace shell {

class Session {
public:
    Session(const ShellOptions& options, std::ostream& out, std::ostream& err);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The exit status: 0 when every line ran and every file was written, 1 otherwise, 2 when the module did not
    // load.
    int run();

    // What the shell's own commands do (each says what happened on out or err and answers whether it worked).
    bool newDrawing();
    bool open(const std::string& path);
    bool save(const std::string& path);
    bool picture(const std::string& path, PictureFormat format);
    bool loadModule();
    Interpreter& interpreter() { return interpreter_; }
    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }

private:
    // The drawing changed: the input source and the command line's echo start again.
    void attachInput();
    bool runLines(LineSource& lines);
    // A line typed with an apostrophe while a command asks: only commands that leave the drawing alone run so.
    void runTransparent(const std::string& line);

    ShellOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    ShellRendererStyle rendererStyle_;
    DragPreview dragPreview_;
    Interpreter interpreter_;
    ProgressLine progress_;
    std::unique_ptr<CommandLineEcho> echo_;
    std::unique_ptr<host::InputSource> input_;
    LineSource* lines_ = nullptr;
};

} // namespace shell
