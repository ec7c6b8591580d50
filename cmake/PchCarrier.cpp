// Compiles a precompiled header that several targets share.
