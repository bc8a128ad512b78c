#ifdef __SANITIZE_ADDRESS__

/// Once SDL has unloaded a graphics driver, all that the driver kept for good looks like a leak. So in a sanitized
/// build nothing is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
