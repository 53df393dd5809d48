# The chart's Qt side: the canvas on QPainter, the renderer and the chart widget.
add_library(plot_qt_chart STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TChartRenderer.cpp ${CMAKE_CURRENT_LIST_DIR}/TChartRenderer.h
  ${CMAKE_CURRENT_LIST_DIR}/TChartWidget.cpp ${CMAKE_CURRENT_LIST_DIR}/TChartWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/TQtCanvas.cpp ${CMAKE_CURRENT_LIST_DIR}/TQtCanvas.h
)
set_target_properties(plot_qt_chart PROPERTIES AUTOMOC ON)
target_include_directories(plot_qt_chart PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(plot_qt_chart PUBLIC plot_chart plot_forms Qt6::Widgets)
