# The JNI adapter under a real JVM (the Java harness in tests/jni/src).
# The JVM does not load sanitizer runtimes, so this runs in plain builds only.
if(NOT TARGET game_jni_test)
  message(STATUS "JNI harness skipped: the JNI adapter is not built")
elseif(GAME_SANITIZE OR GAME_TSAN)
  message(STATUS "JNI harness skipped: it runs only in builds without sanitizers")
else()
  find_package(Java QUIET COMPONENTS Development Runtime)
  if(NOT Java_JAVAC_EXECUTABLE OR NOT Java_JAVA_EXECUTABLE)
    message(STATUS "JNI harness skipped: no Java compiler found")
  else()
    add_test(NAME jni_bridge
             COMMAND ${CMAKE_COMMAND} -DJAVAC=${Java_JAVAC_EXECUTABLE} -DJAVA=${Java_JAVA_EXECUTABLE}
                     -DSRC_DIR=${CMAKE_CURRENT_LIST_DIR}/src
                     -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/jni_harness
                     -DLIB_DIR=$<TARGET_FILE_DIR:game_jni_test>
                     -P ${CMAKE_CURRENT_LIST_DIR}/run_jni_test.cmake)
    set_tests_properties(jni_bridge PROPERTIES LABELS jni TIMEOUT 120)
  endif()
endif()
