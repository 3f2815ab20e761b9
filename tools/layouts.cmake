# The layout generator designs and checks its layouts with the layouts
# library's own builder geometry and checks.
target_link_libraries(quilmar-datagen PRIVATE quilmar_layouts)
