#pragma once
// The host application: the current drawing with its system variables, coordinate systems, user input,
// command line, the observers of drags, how entities are marked on screen, the progress meter, the main window
// (when a program shows one), the registry, and the dynamic linker that loads modules.

#include "host/application/CommandLine.h"
#include "host/application/CoordinateSystems.h"
#include "host/application/DisplayMarks.h"
#include "host/application/DragObserver.h"
#include "host/application/MainWindow.h"
#include "host/application/ModuleLoader.h"
#include "host/application/ProgressMeter.h"
#include "host/application/SystemVariables.h"
#include "host/application/UserInput.h"
#include "host/application/Viewport.h"
#include "host/application/registry/RegistryStore.h"
#include "host/database/Database.h"

#include <memory>

namespace host {

// The view of a new drawing: 100 units high, as wide as the drawing window's shape.
inline constexpr double kDefaultViewHeight = 100.0;
// The largest drawing window, in pixels either way: more than any screen, small enough for any picture buffer.
inline constexpr double kMaxScreenPixels = 16384.0;

class Application {
public:
    static Application& instance();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The current drawing.
    Database& workingDatabase() { return *database_; }
    // Starts a fresh drawing: new database, variables at their defaults, world coordinates, the default
    // view, no input source, an empty command line, no marks, no queued messages. Loaded modules, the main
    // window, the registry and the progress display stay.
    void newDrawing();
    // Takes a drawing read from elsewhere (a file) as the current one, otherwise as newDrawing.
    void adoptDrawing(std::unique_ptr<Database> database);

    SystemVariables& variables() { return variables_; }
    CoordinateSystems& coordinates() { return coordinates_; }
    UserInput& input() { return input_; }
    CommandLine& commandLine() { return commandLine_; }
    // Renderers of drag previews; they stay through new drawings (they belong to the program, not the drawing).
    DragObservers& dragObservers() { return dragObservers_; }
    ModuleLoader& dynamicLinker() { return linker_; }
    DisplayMarks& displayMarks() { return marks_; }
    ProgressMeter& progressMeter() { return progress_; }

    // The main frame window; null until a program opens one (a host without a window, as in tests).
    MainWindow* mainWindow() { return mainWindow_.get(); }
    MainWindow& openMainWindow();
    void closeMainWindow() { mainWindow_.reset(); }

    // The registry service: the store a program installed, else the file store in the default folder.
    registry::RegistryStore& registry();
    void setRegistry(std::unique_ptr<registry::RegistryStore> store) { registry_ = std::move(store); }

    // The drawing window's size in pixels (SCREENSIZE); the current view is fitted to its shape.
    ErrorStatus setScreenSize(double width, double height);
    // Makes the view current, fitted to the window's shape (it shows at least what was asked).
    ErrorStatus setCurrentView(const ViewSettings& view);
    // The current view in the drawing window.
    Viewport viewport() const;

    int getVariable(const std::string& name, ResultBuffer*& value) const { return variables_.getVariable(name, value); }
    int setVariable(const std::string& name, const ResultBuffer* value) { return variables_.setVariable(name, value); }

private:
    Application();
    void bindVariables();
    void setDefaultView();
    void screenSize(double& width, double& height) const;

    std::unique_ptr<Database> database_;
    const Database* currentDatabase_ = nullptr; // what user input checks picks against
    SystemVariables variables_;
    CoordinateSystems coordinates_;
    CommandLine commandLine_;
    UserInput input_;
    DragObservers dragObservers_;
    DisplayMarks marks_;
    ProgressMeter progress_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<registry::RegistryStore> registry_;
    ModuleLoader linker_;
};

inline Application& application() { return Application::instance(); }

// The host's dynamic-linker service, as modules fetch it.
inline ModuleLoader& dynamicLinker() { return Application::instance().dynamicLinker(); }

} // namespace host
