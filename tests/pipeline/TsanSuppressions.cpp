// Linked into every test under ThreadSanitizer (target kestrova_tsan_suppressions). The
// sanitizer only follows synchronisation it can see, and these libraries synchronise in
// uninstrumented code:
// - GLib and GStreamer (the writer) and FFmpeg (the tests' decoder) hand buffers between
//   their own threads through futex-based locks and atomic reference counts, so hand-offs
//   (allocated on one of their threads, freed on another) look like races. The
//   called_from_lib entries stop checking calls made inside those libraries only.
// - QThread::wait orders a thread's end through a futex, so deleting a finished QThread
//   (its internal QWaitCondition) looks like a race with the thread's last wakeAll; Qt
//   Test's own watchdog thread is such a QThread, in every test. Our thread classes order
//   their own state for the sanitizer (runMutex).
// - Qt itself is not instrumented either. A queued signal's event is made on the sending
//   thread and deleted on the receiving one, and Qt's shared caches (image formats, regular
//   expressions) are guarded by its futex locks; ignoring the calls made inside Qt keeps those
//   hand-offs from looking like races. Our data handed between threads is still checked: it
//   goes through locks the sanitizer sees (std::mutex; Background hands every result over so).
// - The player's GStreamer elements (playback, decoding, audio) hand buffers the same way, so
//   they are listed too, with the PulseAudio client the audio sink starts (its own thread
//   hands its locks to the caller through atomics the sanitizer does not see). Some also
//   take GLib locks the sanitizer does not see and release them through pthread calls: that
//   misuse report is dropped, only with a plugin on the stack.
// - GDAL, which OpenCV loads to read files, takes its own locks in varying order on one
//   thread (a lock-order report about its internals only).
// Every call made by our own code is still checked.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgstreamer-1.0.so\n"
           "called_from_lib:libgstbase-1.0.so\n"
           "called_from_lib:libgstapp-1.0.so\n"
           "called_from_lib:libgstvideo-1.0.so\n"
           "called_from_lib:libgstx264.so\n"
           "called_from_lib:libgstisomp4.so\n"
           "called_from_lib:libgstvideoconvertscale.so\n"
           "called_from_lib:libgstcoreelements.so\n"
           "called_from_lib:libgstdebug.so\n"
           "called_from_lib:libx264.so\n"
           "called_from_lib:libavutil.so\n"
           "called_from_lib:libavcodec.so\n"
           "called_from_lib:libavformat.so\n"
           "called_from_lib:libswscale.so\n"
           "called_from_lib:libgdal.so\n"
           "called_from_lib:libQt5Test.so\n"
           "called_from_lib:libQt5Core.so\n"
           "called_from_lib:libQt5Gui.so\n"
           "called_from_lib:libQt5Widgets.so\n"
           "called_from_lib:libQt5Multimedia.so\n"
           "called_from_lib:libgstlibav.so\n"
           "called_from_lib:libgstplayback.so\n"
           "called_from_lib:libgstaudio-1.0.so\n"
           "called_from_lib:libgstpbutils-1.0.so\n"
           "called_from_lib:libgsttag-1.0.so\n"
           "called_from_lib:libgsttypefindfunctions.so\n"
           "called_from_lib:libgstvolume.so\n"
           "called_from_lib:libgstaudioconvert.so\n"
           "called_from_lib:libgstaudioresample.so\n"
           "called_from_lib:libgstautodetect.so\n"
           "called_from_lib:libgstmediaplayer.so\n"
           "called_from_lib:libQt5MultimediaGstTools.so\n"
           "called_from_lib:libgstpulseaudio.so\n"
           "called_from_lib:libpulse.so\n"
           "called_from_lib:libpulsecommon-16.1.so\n"
           "mutex:/gstreamer-1.0/libgst\n"
           "race:QWaitCondition::~QWaitCondition\n";
}
#endif
