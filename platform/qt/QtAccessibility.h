#pragma once

namespace qt {

// Installs, once per process, what assistive technology reads of the backend's own widgets where
// Qt's defaults say the wrong thing: a form's window is a frame named by its title (Qt calls a
// plain top-level widget a filler), the chart a chart named by its title and described series by
// series, the error box an alert, the chart's announcer a notification named by what it says, an
// edit field read whole. The widgets call it as they are made.
void InstallAccessibleRoles();

} // namespace qt
