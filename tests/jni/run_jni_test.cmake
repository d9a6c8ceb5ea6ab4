# Compiles the Java harness and runs it against the JNI test library.
# Needs -DJAVAC, -DJAVA, -DSRC_DIR, -DOUT_DIR, -DLIB_DIR.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/classes ${OUT_DIR}/writable)
file(GLOB_RECURSE sources ${SRC_DIR}/*.java)
execute_process(COMMAND ${JAVAC} -d ${OUT_DIR}/classes ${sources} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "javac failed")
endif()
execute_process(COMMAND ${JAVA} -Xcheck:jni -Djava.library.path=${LIB_DIR} -cp ${OUT_DIR}/classes
                        com.tindalworks.lanternvalesupperhousedeluxe.BridgeTest ${OUT_DIR}/writable
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the JNI harness failed")
endif()
