parlevo_test(NAME gfx SOURCES gdi_test.cpp sprite_test.cpp picture_scale_test.cpp)
