/*
 * Implements the host singleton, which owns the current drawing and the state tied to it.
 * newDrawing and adoptDrawing swap in a database and reset the variables, coordinates, view,
 * input, command line and marks, but keep the window size. The system variables bound in
 * bindVariables read live state through lambdas, so their values follow the current database and
 * view rather than stored copies.
 */
#include "host/application/Application.h"

#include "host/application/registry/FileRegistryStore.h"
#include "host/database/LayerTable.h"
#include "host/database/UcsTable.h"

namespace host {

Application& Application::instance()
{
    // A function-local static, built once on first use.
    static Application application;
    return application;
}

Application::Application()
    : database_(std::make_unique<Database>()), currentDatabase_(database_.get()),
      input_(commandLine_, currentDatabase_, variables_)
{
    // Variables are bound before the default view is set, because setDefaultView reads SCREENSIZE.
    bindVariables();
    setDefaultView();
}

void Application::newDrawing() { adoptDrawing(std::make_unique<Database>()); }

void Application::adoptDrawing(std::unique_ptr<Database> database)
{
    // A null drawing is replaced by an empty one, so database_ never becomes null here.
    if (database == nullptr)
        database = std::make_unique<Database>();
    database_ = std::move(database);
    currentDatabase_ = database_.get();
    VariableValue screen;
    // SCREENSIZE is saved before the reset and restored after it, ahead of setDefaultView, which
    // fits the view to that size.
    variables_.get("SCREENSIZE", screen);
    variables_.resetToDefaults();
    variables_.setInternal("SCREENSIZE", screen); // the window keeps its size from drawing to drawing
    // The UCS returns to world before the view is set.
    coordinates_.setWorldUcs();
    setDefaultView();
    input_.reset();
    commandLine_.clear();
    marks_.clear();
    if (mainWindow_)
        mainWindow_->clear();
}

void Application::screenSize(double& width, double& height) const
{
    VariableValue screen;
    variables_.get("SCREENSIZE", screen);
    width = screen.point.x;
    height = screen.point.y;
}

void Application::setDefaultView()
{
    ViewSettings view;
    view.height = kDefaultViewHeight;
    // Starts from a square 100 by 100 view, which setCurrentView then fits to the window's shape.
    view.width = kDefaultViewHeight;
    setCurrentView(view);
}

MainWindow& Application::openMainWindow()
{
    if (!mainWindow_)
        mainWindow_ = std::make_unique<MainWindow>();
    return *mainWindow_;
}

registry::RegistryStore& Application::registry()
{
    if (!registry_)
        registry_ = std::make_unique<registry::FileRegistryStore>(registry::defaultRegistryFolder());
    return *registry_;
}

ErrorStatus Application::setScreenSize(double width, double height)
{
    // A window of at least one pixel and at most what any screen has.
    if (!(width >= 1.0 && height >= 1.0 && width <= kMaxScreenPixels && height <= kMaxScreenPixels))
        return ErrorStatus::eInvalidInput;
    variables_.setInternal("SCREENSIZE", VariableValue::ofPoint2(width, height));
    // The current view is fitted again to the new shape.
    return setCurrentView(coordinates_.view());
}

ErrorStatus Application::setCurrentView(const ViewSettings& view)
{
    double width = 0.0, height = 0.0;
    screenSize(width, height);
    return coordinates_.setView(fittedView(view, width, height));
}

Viewport Application::viewport() const
{
    double width = 0.0, height = 0.0;
    screenSize(width, height);
    return Viewport(coordinates_, width, height);
}

void Application::bindVariables()
{
    // The lambdas capture this rather than the database, so they reach whichever database
    // database_ holds when they are called.
    variables_.bind(
        "CLAYER",
        [this] {
            // The getter answers an empty name when the current layer id does not resolve to a
            // layer record.
            const auto* layer = dynamic_cast<const LayerTableRecord*>(database_->peek(database_->currentLayerId()));
            return VariableValue::ofText(layer != nullptr ? layer->name() : std::string());
        },
        [this](const VariableValue& value) {
            const auto* table = dynamic_cast<const LayerTable*>(database_->peek(database_->layerTableId()));
            ObjectId layer;
            return table != nullptr && table->getAt(value.text, layer) == ErrorStatus::eOk &&
                   database_->setCurrentLayerId(layer) == ErrorStatus::eOk;
        });
    // cs refers to the singleton's own member, which lives as long as the bindings.
    const CoordinateSystems& cs = coordinates_;
    variables_.bind("UCSORG", [&cs] { return VariableValue::ofPoint3(cs.ucs().origin()); });
    // Adding an axis vector to the origin point turns a direction into the point that ofPoint3
    // takes.
    variables_.bind("UCSXDIR", [&cs] { return VariableValue::ofPoint3(Point3d() + cs.ucs().xAxis()); });
    variables_.bind("UCSYDIR", [&cs] { return VariableValue::ofPoint3(Point3d() + cs.ucs().yAxis()); });
    variables_.bind("WORLDUCS", [&cs] { return VariableValue::ofShort(cs.isWorldUcs() ? 1 : 0); });
    variables_.bind("UCSNAME", [this] {
        const auto* record = dynamic_cast<const UcsTableRecord*>(database_->peek(coordinates_.currentUcsId()));
        // A UCS record that is erased or does not resolve answers an empty name.
        return VariableValue::ofText(record != nullptr && !record->isErased() ? record->name() : std::string());
    });
    // The view variables are given in user coordinates, as users read them.
    variables_.bind("VIEWCTR", [&cs] {
        const Point3d centre(cs.view().centre, 0.0);
        return VariableValue::ofPoint3(cs.convert(centre, CoordSpace::Display, CoordSpace::User));
    });
    variables_.bind("TARGET",
                    [&cs] { return VariableValue::ofPoint3(cs.fromWorld(cs.view().target, CoordSpace::User)); });
    variables_.bind("VIEWDIR", [&cs] {
        return VariableValue::ofPoint3(cs.fromWorld(Point3d() + cs.view().direction, CoordSpace::User, true));
    });
    variables_.bind("VIEWSIZE", [&cs] { return VariableValue::ofReal(cs.view().height); });
    variables_.bind("VIEWTWIST", [&cs] { return VariableValue::ofReal(cs.view().twist); });
    variables_.bind("LENSLENGTH", [&cs] { return VariableValue::ofReal(cs.view().lensLength); });
    variables_.bind("FRONTZ", [&cs] { return VariableValue::ofReal(cs.view().frontClip); });
    variables_.bind("BACKZ", [&cs] { return VariableValue::ofReal(cs.view().backClip); });
    variables_.bind("VIEWMODE", [&cs] {
        const ViewSettings& v = cs.view();
        // The bits are: 1 perspective, 2 front clip on, 4 back clip on, 16 front clip not at the
        // eye. A perspective view clipped at the back, with the front clip at the eye, gives 1 | 4
        // = 5.
        return VariableValue::ofShort(static_cast<short>((v.perspective ? 1 : 0) | (v.frontClipOn ? 2 : 0) |
                                                         (v.backClipOn ? 4 : 0) | (v.frontClipAtEye ? 0 : 16)));
    });
}

} // namespace host
