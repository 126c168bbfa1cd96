// A library that loads but is no module: it lacks the entry.
extern "C" __attribute__((visibility("default"))) int proctyl_test_not_a_module() {
    return 0;
}
