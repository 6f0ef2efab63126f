# The delivered content in the build's program folder, and the GIF writer that makes part of it.
parlevo_test(NAME assets SOURCES delivered_content_test.cpp gif_writer_test.cpp
                                 ../../assets/generator/gif_writer.cpp)
