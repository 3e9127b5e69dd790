// The software GL driver keeps some memory in its globals. Once it is unloaded, the leak check would take that for
// lost.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
  return 0;
}
#endif
