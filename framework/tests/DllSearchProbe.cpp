// A library that lies beside the test program, as a planted one would beside an installer.
extern "C" __declspec(dllexport) int OrvexDllSearchProbe() { return 1; }
