// A library of the start-up folder that is not a test item.
extern "C" __attribute__((visibility("default"))) int not_a_plugin_answer() { return 7; }
