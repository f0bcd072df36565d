# Read by CPack once for each package it makes, with CPACK_GENERATOR naming that one. The
# .tar.gz is unpacked anywhere and its programs run from there: it holds bin/, share/man/ and
# share/doc/ right under its top folder. The .deb installs under /usr.

if(CPACK_GENERATOR STREQUAL "TGZ")
    set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
