/*
 * Entry point of the installer tests; the shared runner does the work.
 */
#include "testmain.h"

int main(int argc, char **argv) { return velarnix_test::runAllTests(argc, argv); }
