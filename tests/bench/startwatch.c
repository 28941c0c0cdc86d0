/* Times a program's start: from just before it is executed until the X
 * server maps a top-level window of the given size, then ends the program.
 *
 *   startwatch WIDTH HEIGHT PROGRAM [ARGS...]
 *
 * Prints the milliseconds on standard output; exits non-zero when no such
 * window is mapped within 20 seconds. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <poll.h>
#include <xcb/xcb.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: startwatch WIDTH HEIGHT PROGRAM [ARGS...]\n");
        return 2;
    }
    const int width = atoi(argv[1]), height = atoi(argv[2]);
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }

    int found = 0;
    double elapsed = 0;
    struct pollfd p = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (!found && now_ms() - start < 20000) {
        xcb_generic_event_t *e;
        while (!found && (e = xcb_poll_for_event(c))) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_window_t w = ((xcb_map_notify_event_t *)e)->window;
                xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), NULL);
                if (g && g->width == width && g->height == height) {
                    elapsed = now_ms() - start;
                    found = 1;
                }
                free(g);
            }
            free(e);
        }
        if (!found && poll(&p, 1, 100) < 0)
            break;
        if (waitpid(child, NULL, WNOHANG) == child)
            break;
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    xcb_disconnect(c);
    if (!found) {
        fprintf(stderr, "startwatch: no %dx%d window was mapped\n", width, height);
        return 1;
    }
    printf("%.1f\n", elapsed);
    return 0;
}
