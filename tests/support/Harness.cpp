// The harness lives here.
